// Default piecewise loading: collect the pieces, then load them as one text.
#include "editor/TextModel.h"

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
