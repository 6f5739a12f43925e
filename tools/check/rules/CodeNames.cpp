// The sprites, sounds, texts and templates that the code asks for by name.

#include "check/Languages.h"
#include "check/Sources.h"
#include "check/Topics.h"
#include "engine/base/Strings.h"

namespace check {

void CheckCodeNames(Report& report) {
    for (const CodeName& use : Sources::Get().names) {
        if (!report.ExpectExists(use.kind, use.name, use.where) || use.valueCount < 0) continue;
        const Language::Entry& entry = *Language::Reference().Find(use.name);
        for (const int number : Placeholders(entry.text)) {
            report.Expect(number < use.valueCount, entry.where,
                          engine::Format("{0} passes no value for {{{1}}}", use.where, number));
        }
    }
}

}  // namespace check
