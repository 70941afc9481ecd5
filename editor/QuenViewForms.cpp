// The edit view's dialog commands for forms.
#include "editor/QuenView.h"

void CQuenView::OnForm() {}

void CQuenView::OnInput() {}

void CQuenView::OnSelect() {}

void CQuenView::OnOption() {}
