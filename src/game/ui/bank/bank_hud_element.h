#pragma once

#include <vector>

#include "game/ui/framework/hud_element.h"

namespace game {

class BankCell;
class ShopService;

/// The shop's panel: a scrolling list of the sections of Data/Bank that have something left to sell.
class BankHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;
    void UpdateView() override;

    bool HasFreeShopItem() const;

    FIELDS(closeButton, contentView)

private:
    void UpdateCells();
    void RemoveCell(BankCell& cell);

    Ref<Button> closeButton;
    Ref<ScrollView> contentView;
    std::vector<Ref<BankCell>> bankCells;
    Ref<ShopService> shopService;
};

}  // namespace game
