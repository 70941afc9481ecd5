// The edit view's dialog commands for tables.
#include "editor/QuenView.h"

void CQuenView::OnTable() {}

void CQuenView::OnTableElement() {}
