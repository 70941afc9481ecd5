// Default piecewise loading: collect the pieces, then load them as one text; the lowest position.
#include "editor/TextModel.h"

#include "editor/Utf8.h"

void TextModel::BeginLoad(std::size_t expectedSize) {
    m_loading.clear();
    m_loading.reserve(expectedSize);
}

void TextModel::AppendLoad(std::string_view piece) {
    m_loading.append(piece);
}

void TextModel::EndLoad() {
    LoadText(m_loading);
    std::string().swap(m_loading);
}

std::size_t TextModel::LowestPosition() const {
    return orvane::LeadingMarkLength(RangeView(0, orvane::kUtf8ByteOrderMark.size()), Encoding());
}
