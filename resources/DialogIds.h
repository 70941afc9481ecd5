// The template and control numbers of every dialog: each group's header holds them beside its
// templates; this includes them all.
#pragma once

#include "resources/DialogTemplatesForms.h"
#include "resources/DialogTemplatesGoTo.h"
#include "resources/DialogTemplatesHead.h"
#include "resources/DialogTemplatesInTag.h"
#include "resources/DialogTemplatesInfo.h"
#include "resources/DialogTemplatesLinks.h"
#include "resources/DialogTemplatesLists.h"
#include "resources/DialogTemplatesMedia.h"
#include "resources/DialogTemplatesSearch.h"
#include "resources/DialogTemplatesTables.h"
#include "resources/DialogTemplatesText.h"
