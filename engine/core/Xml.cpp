/*
 * Reads XML through pugixml and hands out light handles on its nodes. The document owns the parsed
 * tree in its Impl, while an element is just a node pointer into that tree, so handles taken
 * before a new parse must be fetched again after it. Both Select methods split a slash path into
 * steps and share one recursive search; names are compared exactly, case included. A failed read
 * or parse leaves an empty document, and its message goes either to the caller's string or to the
 * log, not to both.
 */
#include "engine/core/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"

namespace engine {
namespace {

// Rebuilds the pugixml handle from the untyped pointer an XmlElement keeps. The pointer must have
// come from internal_object(), since the cast cannot check it.
pugi::xml_node Node(void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p)); }

bool Is(std::string_view name, const char* nodeName) { return name == std::string_view(nodeName); }

// Depth-first search that backtracks. For "a/b" with two a elements of which only the second holds
// a b, the first a fails and the loop goes on to the second. The index must be below steps.size(),
// so callers turn away an empty step list first.
pugi::xml_node Find(pugi::xml_node from, const std::vector<std::string>& steps, size_t index) {
  for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || !Is(steps[index], child.name())) continue;
    if (index + 1 == steps.size()) return child;
    if (pugi::xml_node found = Find(child, steps, index + 1)) return found;
  }
  return pugi::xml_node();
}

// "a/b/c" or "/a/b/c" as steps; empty when a step is empty.
std::vector<std::string> Steps(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return {};
  std::vector<std::string> steps = Split(path, '/');
  if (std::any_of(steps.begin(), steps.end(), [](const std::string& s) { return s.empty(); })) {
    return {};
  }
  return steps;
}

// Walks the subtree in document order, so text on both sides of a nested element keeps its place.
// Comments and processing instructions add nothing.
void AppendText(pugi::xml_node node, std::string& out) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    switch (child.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata: out += child.value(); break;
      case pugi::node_element: AppendText(child, out); break;
      default: break;
    }
  }
}

}  // namespace

struct XmlDocument::Impl {
  pugi::xml_document doc;
};

// XmlElement

std::string XmlElement::Name() const { return node_ ? Node(node_).name() : ""; }

bool XmlElement::HasAttribute(std::string_view name) const {
  if (!node_) return false;
  for (pugi::xml_attribute a : Node(node_).attributes()) {
    if (Is(name, a.name())) return true;
  }
  return false;
}

// An attribute that is present but empty gives an empty string; nullopt means it is absent.
std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (pugi::xml_attribute a : Node(node_).attributes()) {
    if (Is(name, a.name())) return std::string(a.value());
  }
  return std::nullopt;
}

// The default stands in for a missing attribute only: an attribute written as empty text is
// returned as empty.
std::string XmlElement::AttributeOr(std::string_view name, std::string_view def) const {
  auto value = Attribute(name);
  return value ? *value : std::string(def);
}

std::vector<std::pair<std::string, std::string>> XmlElement::Attributes() const {
  std::vector<std::pair<std::string, std::string>> out;
  if (!node_) return out;
  for (pugi::xml_attribute a : Node(node_).attributes()) out.emplace_back(a.name(), a.value());
  return out;
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  for (pugi::xml_node c : Node(node_).children()) {
    if (c.type() == pugi::node_element) out.push_back(XmlElement(c.internal_object()));
  }
  return out;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  for (pugi::xml_node c : Node(node_).children()) {
    if (c.type() == pugi::node_element && Is(name, c.name())) {
      out.push_back(XmlElement(c.internal_object()));
    }
  }
  return out;
}

XmlElement XmlElement::Child(std::string_view name) const {
  if (!node_) return XmlElement();
  for (pugi::xml_node c : Node(node_).children()) {
    if (c.type() == pugi::node_element && Is(name, c.name())) {
      return XmlElement(c.internal_object());
    }
  }
  return XmlElement();
}

XmlElement XmlElement::Select(std::string_view path) const {
  std::vector<std::string> steps = Steps(path);
  if (!node_ || steps.empty()) return XmlElement();
  pugi::xml_node found = Find(Node(node_), steps, 0);
  return found ? XmlElement(found.internal_object()) : XmlElement();
}

XmlElement XmlElement::Parent() const {
  if (!node_) return XmlElement();
  // Above the root element pugixml has a document node, which is not an element, so the type test
  // is what makes the root's parent come out empty.
  pugi::xml_node parent = Node(node_).parent();
  if (!parent || parent.type() != pugi::node_element) return XmlElement();
  return XmlElement(parent.internal_object());
}

std::string XmlElement::InnerText() const {
  std::string out;
  if (node_) AppendText(Node(node_), out);
  return out;
}

// XmlDocument

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::Parse(std::string_view text, std::string* error) {
  // A moved-from document gets a fresh state.
  if (!impl_) impl_ = std::make_unique<Impl>();
  // load_buffer copies the text, so the view need not outlive this call. It also drops the
  // previous tree, which ends the life of handles into it.
  pugi::xml_parse_result result = impl_->doc.load_buffer(text.data(), text.size());
  if (result) {
    if (error) error->clear();
    return true;
  }
  // pugixml keeps whatever it had parsed before the error; the reset throws that part away.
  impl_->doc.reset();
  size_t offset = std::min(static_cast<size_t>(result.offset < 0 ? 0 : result.offset), text.size());
  int line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  std::string message = "line " + std::to_string(line) + ", column " + std::to_string(column) +
                        ": " + result.description();
  if (error) {
    *error = message;
  } else {
    Debug::LogWarning("XML: " + message);
  }
  return false;
}

bool XmlDocument::ParseFile(const std::string& path, std::string* error) {
  std::string text;
  if (!Files::ReadOutsideText(path, text)) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->doc.reset();
    std::string message = "cannot read " + path;
    if (error) {
      *error = message;
    } else {
      Debug::LogWarning("XML: " + message);
    }
    return false;
  }
  std::string parseError;
  // Passing a string of its own keeps Parse from logging, so the path can be put in front and one
  // message comes out.
  if (Parse(text, &parseError)) {
    if (error) error->clear();
    return true;
  }
  std::string message = path + ": " + parseError;
  if (error) {
    *error = message;
  } else {
    Debug::LogWarning("XML: " + message);
  }
  return false;
}

XmlElement XmlDocument::Root() const {
  if (!impl_) return XmlElement();
  pugi::xml_node root = impl_->doc.document_element();
  return root ? XmlElement(root.internal_object()) : XmlElement();
}

XmlElement XmlDocument::Select(std::string_view path) const {
  std::vector<std::string> steps = Steps(path);
  if (!impl_ || steps.empty()) return XmlElement();
  // The search starts at the document node, whose child is the root element, so the first step has
  // to name the root. XmlElement::Select starts below its own element instead.
  pugi::xml_node found = Find(impl_->doc, steps, 0);
  return found ? XmlElement(found.internal_object()) : XmlElement();
}

}  // namespace engine
