// The edit view's dialog commands for text and block attributes.
#include "editor/QuenView.h"

void CQuenView::OnFontSize() {}

void CQuenView::OnBaseFont() {}

void CQuenView::OnParagraph() {}

void CQuenView::OnRule() {}

void CQuenView::OnTab() {}
