// Everything that the code of a screen usually needs.
#pragma once

#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/side_menu.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
