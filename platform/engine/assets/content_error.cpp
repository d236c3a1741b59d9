/*
 * Joins the known parts of a location and the problem into one message. The error also keeps the
 * parts themselves, so WithSource can add a source and build the message anew.
 */
#include "engine/assets/content_error.h"

namespace engine {

std::string FormatContentError(const ContentLocation& where, const std::string& problem) {
    std::string out;
    auto add = [&out](const std::string& part) {
        if (!out.empty()) {
            out += ", ";
        }
        out += part;
    };
    if (!where.source.empty()) {
        add(where.source);
    }
    if (!where.object.empty()) {
        add("object '" + where.object + "'");
    }
    if (!where.component.empty()) {
        add("component '" + where.component + "'");
    }
    if (!where.field.empty()) {
        add("field '" + where.field + "'");
    }
    return out.empty() ? problem : out + ": " + problem;
}

// The base class is built first, so the message is formatted before `where` and `problem` are
// moved from.
ContentError::ContentError(ContentLocation where, std::string problem)
    : std::runtime_error(FormatContentError(where, problem)),
      where_(std::move(where)),
      problem_(std::move(problem)) {}

ContentError ContentError::WithSource(const std::string& source) const {
    // A source set closer to the problem stays; an outer one never replaces it.
    if (!where_.source.empty()) {
        return *this;
    }
    ContentLocation where = where_;
    where.source = source;
    return ContentError(std::move(where), problem_);
}

}  // namespace engine
