#pragma once

#include "engine/assets/fields.h"
#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The pooled templates that code names. The templates lookup may hold further numbers, which only content uses.
NAMED_ENUM(TemplateId, None = 0, Mob = 1000, BigMob = 1100, Tornado = 1110, Tentacle = 1120, Meteor = 1130,
           Portal = 1500, VfxMobSpawn = 2000, VfxBigMobSpawn = 2001, VfxTapFinger = 2002, VfxButtonUpgrade = 2003,
           VfxMobBlow = 2004, VfxSwipeFinger = 2005, VfxMeteorBlow = 2100, VfxTentacleSmash = 2110,
           VfxCoinSplash = 2200, MiniAnnouncer = 5002, Cursor = 5010, PiggyBankCounter = 5020,
           PiggyBankFullnessIndicator = 5021, BlueCap = 6000, CronesDome = 6001, DeerEars = 6002, ElFiestibrero = 6003,
           FireCap = 6004, Gentlemen = 6005, HelmetGray = 6006, HongKongCone = 6007, SaintHat = 6008, VikingHat = 6009,
           WinterWibe = 6010);

/// In content it is a name or a number.
void Load(const Content& from, TemplateId& id);

}  // namespace game
