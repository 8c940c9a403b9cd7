#pragma once
// A read-only XML document: elements, attributes and text, for configuration and screen files.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class XmlDocument;

// A handle on one element, valid while its document lives and is not parsed again.
// An empty handle reads as false, and every query on it returns nothing.
class XmlElement {
 public:
  XmlElement() = default;

  explicit operator bool() const { return node_ != nullptr; }
  std::string Name() const;

  bool HasAttribute(std::string_view name) const;
  std::optional<std::string> Attribute(std::string_view name) const;
  std::string AttributeOr(std::string_view name, std::string_view def) const;
  std::vector<std::pair<std::string, std::string>> Attributes() const;  // in document order

  std::vector<XmlElement> Children() const;  // child elements only, in order
  std::vector<XmlElement> Children(std::string_view name) const;
  XmlElement Child(std::string_view name) const;  // the first with that name, or empty
  // The first element at a slash path below this one: "Waves/Wave" (document order).
  XmlElement Select(std::string_view path) const;
  XmlElement Parent() const;  // empty for the root element

  // All text below this element (character data included), concatenated in order.
  std::string InnerText() const;

  friend bool operator==(const XmlElement& a, const XmlElement& b) { return a.node_ == b.node_; }

 private:
  friend class XmlDocument;
  explicit XmlElement(void* node) : node_(node) {}
  void* node_ = nullptr;  // the parser's node; its type stays inside Xml.cpp
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Replaces the content. On failure the document is empty and *error (or, when error is null,
  // a logged warning) says where: "line 3, column 7: ...".
  bool Parse(std::string_view text, std::string* error = nullptr);
  bool ParseFile(const std::string& path, std::string* error = nullptr);

  XmlElement Root() const;
  // The first element at a slash path whose first step is the root element: "Config/EnemySpawns".
  XmlElement Select(std::string_view path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
