// Fields declared once, by member name. SELKA_FIELDS(a, b, c) in a class body gives the class
// `template <class Self, class Visit> static void Fields(Self& self, Visit& visit)`, which calls
// visit("a", self.a), visit("b", self.b), visit("c", self.c) in that order. The name a visitor sees
// is the member's own spelling, so a key stored in a file or looked up in a template can never drift
// from the member that holds it. Self may be const, for visitors that only read (writers, traces).
#pragma once

#include <string_view>
#include <type_traits>

// The preprocessor cannot recurse, so the list is walked by rescanning: the nested expansions below
// rescan it 342 times, one field per rescan (the run record, the longest list, has 74). A longer list
// leaves SELKA_FIELDS_FOR_EACH_AGAIN behind, which fails to compile rather than drop fields.
#define SELKA_FIELDS_PARENS ()
#define SELKA_FIELDS_EXPAND(...) \
    SELKA_FIELDS_EXPAND4(SELKA_FIELDS_EXPAND4(SELKA_FIELDS_EXPAND4(SELKA_FIELDS_EXPAND4(__VA_ARGS__))))
#define SELKA_FIELDS_EXPAND4(...) \
    SELKA_FIELDS_EXPAND3(SELKA_FIELDS_EXPAND3(SELKA_FIELDS_EXPAND3(SELKA_FIELDS_EXPAND3(__VA_ARGS__))))
#define SELKA_FIELDS_EXPAND3(...) \
    SELKA_FIELDS_EXPAND2(SELKA_FIELDS_EXPAND2(SELKA_FIELDS_EXPAND2(SELKA_FIELDS_EXPAND2(__VA_ARGS__))))
#define SELKA_FIELDS_EXPAND2(...) \
    SELKA_FIELDS_EXPAND1(SELKA_FIELDS_EXPAND1(SELKA_FIELDS_EXPAND1(SELKA_FIELDS_EXPAND1(__VA_ARGS__))))
#define SELKA_FIELDS_EXPAND1(...) __VA_ARGS__

#define SELKA_FIELDS_FOR_EACH(macro, ...) \
    __VA_OPT__(SELKA_FIELDS_EXPAND(SELKA_FIELDS_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define SELKA_FIELDS_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(SELKA_FIELDS_FOR_EACH_AGAIN SELKA_FIELDS_PARENS(macro, __VA_ARGS__))
#define SELKA_FIELDS_FOR_EACH_AGAIN() SELKA_FIELDS_FOR_EACH_STEP

#define SELKA_FIELDS_VISIT(member) visit(#member, self.member);

#define SELKA_FIELDS(...)                                      \
    template <class Self, class Visit>                         \
    static void Fields(Self& self, Visit& visit) {             \
        SELKA_FIELDS_FOR_EACH(SELKA_FIELDS_VISIT, __VA_ARGS__) \
    }

namespace engine {

// Visits the one field declared under exactly this name; false, with nothing visited, when the
// class declares none by that name.
template <class Self, class Visit>
bool VisitField(Self& self, std::string_view name, Visit&& visit) {
    bool found = false;
    auto matching = [&](const char* fieldName, auto& field) {
        if (!found && name == fieldName) {
            found = true;
            visit(fieldName, field);
        }
    };
    std::remove_const_t<Self>::Fields(self, matching);
    return found;
}

}  // namespace engine
