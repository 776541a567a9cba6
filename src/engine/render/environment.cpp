/*
 * Picks the environment in force and reads its authored fields.
 */
#include "engine/render/environment.h"

#include "engine/content/fields.h"

namespace engine {

REGISTER_COMPONENT(Environment);

const Environment& Environment::Current() {
    // Deliberately never deleted, so it outlasts static objects that may still ask for it at exit.
    static const Environment& fallback = *new Environment;
    return Live().empty() ? fallback : *Live().back();
}

void Environment::Describe(Fields& fields) {
    BIND_FIELDS(fields, sky);
    // Must come between the two reads, so that an authored sky becomes the fog's default.
    fog = sky;
    BIND_FIELDS(fields, fog, fogStart, fogEnd, key, keyDirection, fill, rim);
    if (keyDirection.y >= 0) fields.Fail("the key light must shine downward");
}

}  // namespace engine
