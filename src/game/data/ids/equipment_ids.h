#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The kind of slot that an item fits. The progress file stores the numbers.
NAMED_ENUM(EquipmentType, None = 0, Body = 1, Hat = 10, Amulet = 20, LabItem = 30);

/// How rare an item is. The progress file stores the numbers.
NAMED_ENUM(RarityType, None = 0, Common = 1, Rare = 5, Epic = 10, Legendary = 15);

/// What a worn item improves.
NAMED_ENUM(EquipmentCharacteristicType, None = 0, ProfitPerMob = 1, MobsSpawn = 2, CriticalProfitChance = 3,
           AllProfit = 4);

/// An item of the catalogue: hats from 1, lab items from 100, amulets from 500. The progress file stores the numbers.
/// Mind that the С of PeakedСap is Cyrillic.
NAMED_ENUM(EquipmentId, None = 0, BlueCap = 1, CronesDome = 2, DeerEars = 3, ElFiestibrero = 4, FireCap = 5,
           Gentlemen = 6, HelmetGray = 7, HongKongCone = 8, SaintHat = 9, VikingHat = 10, WinterVibe = 11,
           PeakedСap = 12, RedFire = 13, PeakyBlinders = 14, Vietnam = 15, ColdCall = 16, Candy = 100, Creatine = 101,
           FlaskBarrel = 102, FlaskPyramid = 103, FlaskSmall = 104, Mushroom = 105, Pilula = 106, PilulaStrong = 107,
           StarCandy = 108, Protein = 109, FlaskCircular = 110, FlaskTriangular = 111, FlaskSimple = 112,
           HealthyMushroom = 113, MatrixPilula = 114, PilulaIbupro = 115, AgonyFromThePortal = 500, AnotherGalaxy = 501,
           BlueSeagull = 502, DovrinCrystal = 503, DovrinToy = 504, CopperHole = 505, CrossU235 = 506,
           CrystalU235 = 507, DoubleNuclearBeam = 508, ExCologne = 509, EyeOfMorty = 510, FathersCologne = 511,
           FixedMantle = 512, LilyFromEx = 513, MantleFromTheHole = 514, MilkyWay = 515, MothersCologne = 516,
           NuclearBeam = 517, PinocchiStump = 518, ScientistsFlask = 519, SilverMoon = 520, SleepingSauron = 521,
           SnakeVenom = 522, StolenLegacy = 523, U235 = 524, VikingCoin = 525, WoodenHope = 526);

}  // namespace game
