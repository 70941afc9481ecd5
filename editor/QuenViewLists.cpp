// The edit view's dialog commands for lists and dingbats.
#include "editor/QuenView.h"

void CQuenView::OnOrderedList() {}

void CQuenView::OnUnorderedList() {}

void CQuenView::OnDingbat() {}
