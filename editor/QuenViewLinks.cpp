// The edit view's dialog commands for links, anchors, maps and images.
#include "editor/QuenView.h"

void CQuenView::OnLink() {}

void CQuenView::OnAnchor() {}

void CQuenView::OnMap() {}

void CQuenView::OnImage() {}

void CQuenView::OnArea() {}

void CQuenView::OnFigure() {}
