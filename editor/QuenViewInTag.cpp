// The edit view's dialog commands for attributes inside a tag.
#include "editor/QuenView.h"

void CQuenView::OnAlign() {}

void CQuenView::OnClear() {}

void CQuenView::OnIdent() {}

void CQuenView::OnDigest() {}
