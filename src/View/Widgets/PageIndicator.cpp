/*
 * Keeps a row of page dots laid out from left to right. New pictures, a new current page and a
 * changed count all end in LayoutPageImages. Since a changed count also clears the current page,
 * create sets the count before the page.
 */
#include "View/Widgets/PageIndicator.h"

PageIndicator* PageIndicator::create(std::string pageImage, std::string currentImage, uint32_t count, int current) {
    auto* indicator = make<PageIndicator>();
    indicator->SetIndicatorImages(std::move(pageImage), std::move(currentImage));
    indicator->SetPageCount(count);
    indicator->SetCurrentPage(current);
    return indicator;
}

void PageIndicator::SetPageCount(uint32_t count) {
    if (count == m_dots.size()) return;
    while (m_dots.size() < count) m_dots.emplace_back(addChild(make<ImageBox>()))->setAnchor({0, 0});
    for (; m_dots.size() > count; m_dots.pop_back()) m_dots.back()->removeFromParent();
    SetCurrentPageNull();
}

void PageIndicator::SetCurrentPage(int page) {
    // With 3 dots, pages 0 to 2 are kept, and 3 or -2 becomes kNoPage.
    m_current = page >= 0 && page < std::ssize(m_dots) ? page : kNoPage;
    LayoutPageImages();
}

void PageIndicator::SetIndicatorImages(std::string pageImage, std::string currentImage) {
    m_pageImage = std::move(pageImage);
    m_currentImage = std::move(currentImage);
    LayoutPageImages();
}

float PageIndicator::LayoutPageImages() {
    Size row;
    for (int page = 0; ImageBox * dot : m_dots) {
        dot->setPicture(m_pageImage);
        dot->setPosition({row.width, 0});
        // Dots 10.5 wide start at 0, 10 and 20, as each sum is cut to a whole number.
        row = {std::trunc(row.width + dot->getSize().width), dot->getSize().height};
        // Swapped in after measuring, so the spacing doesn't depend on which page is current.
        if (page++ == m_current) dot->setPicture(m_currentImage);
    }
    setSize(row);
    return row.width;
}
