/*
 * Gives every result grid a form and control name and lets callers walk them or look one up by
 * that name. Visit holds the one list of grids; both ForEachResultGrid overloads hand their
 * callback to it, so the const and non-const walks see the same grids in the same order.
 * FindResultGrid runs the same walk with a matching lambda.
 */
#include "core/model/result_grids.h"

namespace rk {

namespace {

// Grids is deduced as ResultGrids or const ResultGrids, so each member reaches f as TextGrid& or
// const TextGrid&, matching the overload's callback.
template <class Grids, class F>
void Visit(Grids& g, F&& f) {
    f("Form_Fes", "StringGrid1", g.Fes.StringGrid1);
    f("Form_Fes", "StringGrid2", g.Fes.StringGrid2);
    f("Form_Fes", "StringGrid3", g.Fes.StringGrid3);
    f("Form_Fes", "StringGrid4", g.Fes.StringGrid4);
    f("Form_Fes", "StringGrid5", g.Fes.StringGrid5);
    f("Form_Fes", "StringGrid13", g.Fes.StringGrid13);
    f("Form_Fes", "StringGrid23", g.Fes.StringGrid23);
    f("Form_Fes", "StringGrid51", g.Fes.StringGrid51);
    f("Form_Fes", "StringGrid52", g.Fes.StringGrid52);
    f("Form_Fes", "StringGrid53", g.Fes.StringGrid53);
    f("Form_Fes", "StringGrid54", g.Fes.StringGrid54);
    f("Form_Fes", "StringGrid55", g.Fes.StringGrid55);
    f("Form_Fes", "StringGrid56", g.Fes.StringGrid56);
    f("Form_Fes", "StringGrid57", g.Fes.StringGrid57);
    f("Form_Fes", "StringGrid58", g.Fes.StringGrid58);
    f("Form_Fes", "StringGrid59", g.Fes.StringGrid59);
    f("Form_Hyouji", "StringGrid11", g.Hyouji.StringGrid11);
    f("Form_Hyouji", "StringGrid21", g.Hyouji.StringGrid21);
    f("Form_Nchi", "StringGrid1", g.Nchi.StringGrid1);
}

}  // namespace

void ForEachResultGrid(ResultGrids& g, const std::function<void(const char*, const char*, TextGrid&)>& f) {
    Visit(g, f);
}

void ForEachResultGrid(const ResultGrids& g,
                       const std::function<void(const char*, const char*, const TextGrid&)>& f) {
    Visit(g, f);
}

TextGrid* FindResultGrid(ResultGrids& g, const std::string& form, const std::string& name) {
    TextGrid* found = nullptr;
    Visit(g, [&](const char* fo, const char* n, TextGrid& t) {
        // The walk never stops early; the !found test keeps the first grid whose form and name
        // both compare equal. With no match, null is returned.
        if (!found && form == fo && name == n) found = &t;
    });
    return found;
}

}  // namespace rk
