#pragma once

struct EnumManager {
    /// What the video button of the buy tip offers.
    enum class TipUIType { 免费钻石 = 0, 免费技能 = 1 };
};
