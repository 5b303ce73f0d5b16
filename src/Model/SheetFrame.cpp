/*
 * Loads the sheet only if the frame is not yet known, then looks again.
 */
#include "Model/SheetFrame.h"

#include "Render/Picture.h"

std::string SheetFrameOr(std::string frame, std::string_view sheet, std::string_view fallback) {
    auto& sheets = engine::SpriteSheets::instance();
    if (!sheets.frame(frame)) sheets.load(sheet);
    return sheets.frame(frame) ? frame : std::string(fallback);
}
