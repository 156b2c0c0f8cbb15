// The lucky box of the form "幸运转盘".
#pragma once

#include "Classes/Windows/Activity/TurnMagicBox.h"

class LuckyMagicBox final : public TurnMagicBox {
public:
    static constexpr char kForm[] = "幸运转盘";

    static constexpr int kTitle = 11411;

    explicit LuckyMagicBox(const std::string& name) : TurnMagicBox(name, kForm, kTitle) {}
};
