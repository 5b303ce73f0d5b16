#pragma once

#include "Common/Engine.h"
#include "Widgets/ImageBox.h"
#include "Widgets/Panel.h"

// A row of dots, one for each page, as large as they are together.
class PageIndicator : public Panel {
public:
    static constexpr int kNoPage = -1;

    static PageIndicator* create(uint32_t count, int current = 0) {
        return create("ui_page_dot.png", "ui_page_dot_selected.png", count, current);
    }
    static PageIndicator* create(std::string pageImage, std::string currentImage, uint32_t count, int current);

    uint32_t GetPageCount() const { return static_cast<uint32_t>(m_dots.size()); }
    // Another count leaves no page current.
    void SetPageCount(uint32_t count);
    int GetCurrentPage() const { return m_current; }
    void SetCurrentPage(int page);
    void SetCurrentPageNull() { SetCurrentPage(kNoPage); }
    void SetIndicatorImages(std::string pageImage, std::string currentImage);
    // Gives the width of the row.
    float LayoutPageImages();

private:
    std::vector<Ref<ImageBox>> m_dots;
    std::string m_pageImage;
    std::string m_currentImage;
    int m_current = kNoPage;
};
