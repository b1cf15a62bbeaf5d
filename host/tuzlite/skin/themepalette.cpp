#include "tuzlite/skin/themepalette.h"

#include "tuzlite/skin/ktheme.h"

QPalette themePalette(bool dark)
{
    static constexpr std::pair<QPalette::ColorRole, const char *> Roles[] = {
        {QPalette::Window, "surface"},
        {QPalette::WindowText, "text"},
        {QPalette::Base, "surface"},
        {QPalette::AlternateBase, "window"},
        {QPalette::Text, "text"},
        {QPalette::PlaceholderText, "text-tertiary"},
        {QPalette::Button, "surface-raised"},
        {QPalette::ButtonText, "text"},
        {QPalette::BrightText, "on-accent"},
        {QPalette::Highlight, "accent"},
        {QPalette::HighlightedText, "on-accent"},
        {QPalette::Link, "link"},
        {QPalette::LinkVisited, "link"},
        {QPalette::ToolTipBase, "inverse"},
        {QPalette::ToolTipText, "on-inverse"},
        {QPalette::Light, "surface-raised"},
        {QPalette::Midlight, "separator"},
        {QPalette::Mid, "border"},
        {QPalette::Dark, "scroll-handle"},
        {QPalette::Shadow, "shadow"},
    };

    const KTheme &theme = KTheme::instance();
    QPalette palette;
    for (const auto &[role, name] : Roles)
        palette.setColor(role, theme.paletteColor(name, dark));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, theme.paletteColor("text-disabled", dark));
    return palette;
}
