#pragma once
// The texts of the tool panel's seven boxes, UTF-8 as the window holds them:
// what the tool buttons set and what the Do command reads.

#include <string>

namespace tilvern {

struct ToolBoxTexts {
    std::string chr;
    std::string clr;
    std::string x1;
    std::string x2;
    std::string y1;
    std::string y2;
    std::string txt;

    friend bool operator==(const ToolBoxTexts&, const ToolBoxTexts&) = default;
};

} // namespace tilvern
