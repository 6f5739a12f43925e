#pragma once

// The closed sets that the parts of a level share. Their numbers are those of the design tables.

/// `Enter` (after the intro) and `Running` (after any interruption) are played alike.
enum class GameStateType { NONE = 0, Enter = 1, Running = 2, Pause = 3, Over = 4 };

/// What ends a level: its last customer or its clock.
enum class EndLevelType { NpcCnt = 1, levelTime = 2 };

/// What ran short, and so which item helps.
enum class EndItemType { TIME_NotEnough = 1, Target_NotEnought = 2, ConditionFail = 3, Power = 4, Challenge = 5 };

/// The counter that must reach the first star threshold: gold, likes or orders served.
enum class LevelWinCondition { None = 0, GoldNum = 1, FavorNum = 2, OrderNum = 3 };

/// What loses a level the first time it happens: burnt food, binned food, an angry customer, or one who walks out.
enum class LevelLostCondition { None = 0, StickNum = 1, DiscardNum = 2, NPCAngerNum = 3, NPCAngerLeaveNum = 4 };

/// A cook's skill: quick cooking, patient customers, no burning, or one free continue.
enum class SkillType { NONE = 0, Reduce_MackFood = 1, Add_WaitTime = 2, Add_FoodStick = 3, REVIVAL = 4 };
