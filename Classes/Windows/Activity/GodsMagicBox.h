// The lucky box of the form "天机宝箱大转盘".
#pragma once

#include "Classes/Windows/Activity/TurnMagicBox.h"

class GodsMagicBox final : public TurnMagicBox {
public:
    static constexpr char kForm[] = "天机宝箱大转盘";

    static constexpr int kTitle = 11410;

    explicit GodsMagicBox(const std::string& name) : TurnMagicBox(name, kForm, kTitle) {}
};
