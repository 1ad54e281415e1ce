#pragma once

#include <map>
#include <string>

#include "game/data/config/equipment_data.h"

namespace game {

/// The four sums in percent, each after its icon, on one line of rich text.
std::string DescribeSums(const std::map<EquipmentCharacteristicType, float>& sums);
/// A line of rich text for each thing that the item improves.
std::string DescribeItem(const EquipmentCharacteristicsValue& item);

}  // namespace game
