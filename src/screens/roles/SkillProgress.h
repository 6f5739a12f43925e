#pragma once

class UDataSkill;

/// How far a skill has come: its saved level and the experience gathered towards the next.
class SkillProgress {
public:
    explicit SkillProgress(const UDataSkill& skill);

    int Level() const { return level; }
    int Leftover() const { return leftover; }
    bool IsMastered() const;
    /// The experience from this level to the next. Throws for a mastered skill.
    int Need() const;

    /// Moves the whole experience pool into the skill, saves, and answers the levels gained. A mastered skill leaves
    /// the pool for another.
    int SettlePool();

private:
    const UDataSkill& skill;
    int level;
    int leftover;
};
