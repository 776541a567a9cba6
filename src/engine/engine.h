// The part of the engine that nearly every file needs: maths, objects, components, events, sequences, tweens and
// authored fields. Services (rendering, physics, interface...) are included one header at a time.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/content/json.h"
#include "engine/content/template.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tween.h"
