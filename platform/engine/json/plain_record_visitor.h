#pragma once
// What the plain-record JSON reader and writer share: a plain record holds booleans, numbers,
// texts, lists and nested records only. Every other kind of field raises JsonError through
// `Unsupported`, naming the field and its kind.

#include "engine/core/fields.h"

#include <string_view>

namespace engine::json_detail {

class PlainRecordVisitor : public FieldVisitor {
  public:
    using FieldVisitor::Visit;

    void Visit(std::string_view name, Vec2&) final { Unsupported(name, "vector"); }
    void Visit(std::string_view name, Vec3&) final { Unsupported(name, "vector"); }
    void Visit(std::string_view name, Color&) final { Unsupported(name, "colour"); }
    void VisitEnum(std::string_view name, std::int32_t&,
                   const std::vector<std::string_view>&) final {
        Unsupported(name, "enumeration");
    }
    void VisitRef(std::string_view name, ObjectId&, const RefTarget&) final {
        Unsupported(name, "object reference");
    }
    void VisitAsset(std::string_view name, std::shared_ptr<Asset>&, const std::type_info&) final {
        Unsupported(name, "asset");
    }

  protected:
    [[noreturn]] virtual void Unsupported(std::string_view name, std::string_view kind) = 0;
};

}  // namespace engine::json_detail
