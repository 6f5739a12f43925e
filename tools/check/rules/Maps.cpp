// The chapter card, whose marks the code only shows. The maps themselves are judged among the game's rules.

#include "check/Element.h"
#include "check/Topics.h"

namespace check {

void CheckMaps(Report& report) {
    const Element card = Element::Load("UIPrefabs/ChapterIcon/ChapterIcon");
    for (const char* field : {"desImg1", "falseImg1", "desImg2", "falseImg2"}) {
        const Element mark = card.Search(card.Fields("ChapterIcon")[field].AsString());
        if (mark) report.Expect(!mark.IsActive(), mark.Where(), "starts hidden, since the code only shows it");
    }
}

}  // namespace check
