/*
 * Collects finger reports and text as they come in and turns them into one steady picture per
 * frame. Press, Drag and Lift only append to a queue; BeginFrame ages the known touches and then
 * applies the queue in order. A report that would give a finger a second phase change stays queued
 * for a later frame.
 */
#include "engine/input/input.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Report {
    int id;
    TouchPhase phase;
    Vec2 position;
};

std::vector<Touch> touches;
std::vector<Report> reports;
// Text gathers in typedNext and moves to typed at the start of a frame, so what the game reads
// does not change midway.
std::string typed, typedNext;

// False when the finger has already changed in this frame, so that the report must wait for the next one.
bool Apply(const Report& report) {
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        // A move or lift of an unknown finger counts as done and has no effect.
        if (report.phase == TouchPhase::Began) touches.push_back({report.id, TouchPhase::Began, report.position});
        return true;
    }
    // Press, a drag to a new place and Lift, all sent before one frame, show as Began, Moved and
    // Ended in three successive frames.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    if (report.phase == TouchPhase::Ended) {
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
    } else if (report.position != touch->position) {
        // Several moves in one frame add up: 3 and then 4 pixels to the right give a delta of 7.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}

std::string_view Input::TypedText() {
    return typed;
}

void Input::Press(int id, Vec2 position) {
    reports.push_back({id, TouchPhase::Began, position});
}

void Input::Drag(int id, Vec2 position) {
    reports.push_back({id, TouchPhase::Moved, position});
}

void Input::Lift(int id) {
    reports.push_back({id, TouchPhase::Ended});
}

void Input::LiftAll() {
    // Walks a copy, because Lift appends to reports. This loop catches fingers whose press is
    // still queued and so not yet among the touches.
    for (const Report& report : std::vector(reports)) {
        if (report.phase == TouchPhase::Began) Lift(report.id);
    }
    for (const Touch& touch : touches) Lift(touch.id);
}

void Input::Type(std::string_view text) {
    typedNext += text;
}

void Input::BeginFrame() {
    typed = std::exchange(typedNext, {});

    // An ended touch has been visible for one frame by now. It goes before the reports are
    // applied, so the same id can begin again at once.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    for (const Report& report : std::exchange(reports, {})) {
        // reports now holds just what was put back in this loop. Once one report of a finger
        // waits, its later ones wait too, or a lift could overtake a drag.
        const bool isBehindAnother = std::ranges::find(reports, report.id, &Report::id) != reports.end();
        if (isBehindAnother || !Apply(report)) reports.push_back(report);
    }
}

void Input::Reset() {
    touches.clear();
    reports.clear();
    typed.clear();
    typedNext.clear();
}

}  // namespace engine
