#include "layout/LayoutHelpers.h"

namespace zestwick::layout {

std::string replaced(std::string text, std::string_view pattern, std::string_view by) {
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + by.size()))
        text.replace(at, pattern.size(), by);
    return text;
}

namespace {
ObjectSpec renamed(const ObjectSpec& spec, std::string_view pattern, std::string_view by) {
    ObjectSpec copy = spec;
    copy.name = replaced(copy.name, pattern, by);
    copy.parent = replaced(copy.parent, pattern, by);
    for (auto& field : copy.fields)
        field.field = replaced(field.field, pattern, by);
    return copy;
}
} // namespace

std::vector<ObjectSpec> numbered(const ObjectSpec& spec, int count, int dx, int dy, int perRow) {
    std::vector<ObjectSpec> family;
    for (int k = 1; k <= count; ++k) {
        ObjectSpec member = renamed(spec, "{}", std::to_string(k));
        int column = perRow ? (k - 1) % perRow : k - 1;
        int row = perRow ? (k - 1) / perRow : k - 1;
        member.rect.x += column * dx;
        member.rect.y += perRow ? row * dy : (k - 1) * dy;
        family.push_back(std::move(member));
    }
    return family;
}

std::vector<ObjectSpec> lettered(const ObjectSpec& spec, std::string_view letters, int dx) {
    std::vector<ObjectSpec> family;
    int column = 0;
    for (char letter : letters) {
        ObjectSpec member = renamed(spec, "{L}", std::string(1, letter));
        member.rect.x += column++ * dx;
        family.push_back(std::move(member));
    }
    return family;
}

TextFieldSpec buttonLabel(int size, std::string text) {
    return {.field = "gentexty", .holder = "gentextx", .text = std::move(text), .rect = {}, .style = {.size = size, .bold = true}};
}

TextFieldSpec tileText() {
    return {.field = "texx", .holder = "textx", .text = "", .rect = {}, .style = {.size = 40, .bold = true}};
}

namespace {

ObjectSpec setTab(std::string name, int position) {
    return {.name = std::move(name), .kind = ObjectKind::Button, .stretch = {position, position},
            .fields = {{.field = "achtext", .holder = "achtextxx", .style = {.size = 20, .bold = true}}},
            .pictures = 6, .rect = {12, 770, 80, 60}, .layer = 10, .art = Art::Button};
}

ObjectSpec screenButton(std::string name, int position, int x) {
    return {.name = std::move(name), .kind = ObjectKind::Button, .stretch = {position, position},
            .fields = {buttonLabel(26)}, .pictures = 6, .rect = {x, 860, 220, 70}, .layer = 10, .art = Art::Button};
}

} // namespace

std::vector<ObjectSpec> achievementNavigation(int position, const std::string& tabSuffix, const std::string& suffix) {
    std::vector<ObjectSpec> objects = lettered(setTab("page{L}" + tabSuffix, position), "ABCDEF", 86);
    objects.push_back(screenButton("achmainmenu" + suffix, position, 30));
    objects.push_back(screenButton("wall" + suffix, position, 290));
    return objects;
}

void append(std::vector<ObjectSpec>& to, std::vector<ObjectSpec> more) {
    for (auto& spec : more)
        to.push_back(std::move(spec));
}

} // namespace zestwick::layout
