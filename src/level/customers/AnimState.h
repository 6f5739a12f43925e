#pragma once

/// The values of a customer animator's parameter "state", each named after the change it asks for.
enum class AnimState {
    NONE = 0,
    Watch2Expect = 2,
    Expect2Angery = 3,
    Angery2Expect = 4,
    AngerLoop = 5,
    AngerLoop2Expect = 6,
    AngerLeave = 7,
    Watch2EatFood = 8,
    Expect2EatFood = 9,
    Anger2EatFood = 10,
    AngerLoop2EatFood = 11,
    Eatfood2Happy = 12,
    HappyLeave = 13,
    Walk2Watch = 100,
};
