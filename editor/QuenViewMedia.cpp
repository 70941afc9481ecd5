// The edit view's dialog commands for scrolling text and background sound.
#include "editor/QuenView.h"

void CQuenView::OnMarquee() {}

void CQuenView::OnBackgroundSound() {}
