/*
 * Opens a scene file both as raw text and as a tree of objects, and puts one changed subtree back
 * into that text. Open fills both from the same bytes, so an object's position in the tree leads
 * to its element in the text. Find picks the object to work on, and TextWithSubtreeReplaced turns
 * its sibling indices into a byte range and splices in newly written text. SaveSubtree then
 * replaces the file through a temporary one. The link holds only while the changed object and its
 * ancestors keep the positions they were read with.
 */
#include "app/scenetool/SceneEdit.h"

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/SceneWriter.h"

namespace scenetool {

namespace {

// Takes direct children only, in file order, and passes over elements of other names, so a
// position in this list can be compared with a sibling index.
std::vector<pugi::xml_node> ObjectElements(const pugi::xml_node& parent) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child = parent.child("object"); child; child = child.next_sibling("object")) {
        found.push_back(child);
    }
    return found;
}

// Where the element that starts at `start` ('<') ends: just past the '>' that
// closes it, nested objects and comments skipped; npos for a cut file.
std::size_t ElementEnd(const std::string& text, std::size_t start) {
    // Counts the open elements. For <object><a/></object> it goes 1, 1, 0, and the scan ends when
    // it is back at 0. An element that closes itself leaves it at 0 and ends at once.
    int depth = 0;
    std::size_t at = start;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string::npos) return std::string::npos;
        // A comment may hold tags or brackets that must not change the depth, so it is jumped over
        // whole.
        if (text.compare(open, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", open);
            if (close == std::string::npos) return std::string::npos;
            at = close + 3;
            continue;
        }
        // NOTE: '>' inside attribute values is skipped with the quotes, so a
        // name holding it cannot end the tag early.
        std::size_t close = open + 1;
        // Holds the quote character that opened the current value, or 0 outside one. Only the same
        // character closes it, so an apostrophe within double quotes is plain text.
        char quote = 0;
        for (; close < text.size(); ++close) {
            const char c = text[close];
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        if (close >= text.size()) return std::string::npos;
        const bool closing = text[open + 1] == '/';
        const bool selfClosing = text[close - 1] == '/';
        if (closing) {
            --depth;
        } else if (!selfClosing) {
            ++depth;
        }
        at = close + 1;
        if (depth == 0) return at;
    }
    // The text ran out with an element still open.
    return std::string::npos;
}

}  // namespace

eng::Outcome<std::unique_ptr<SceneEdit>> SceneEdit::Open(const std::filesystem::path& file) {
    using Result = eng::Outcome<std::unique_ptr<SceneEdit>>;
    // Binary mode keeps line endings as they are, which the byte offsets and the unchanged lines
    // of the saved file rely on.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result::Failure("cannot read the scene file " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    auto edit = std::unique_ptr<SceneEdit>(new SceneEdit());
    edit->file = file;
    edit->original = content.str();

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(edit->original.data(), edit->original.size());
    if (!parsed) return Result::Failure(file.string() + ": not an XML file (" + parsed.description() + ")");
    const pugi::xml_node scene = document.child("scene");
    if (!scene) return Result::Failure(file.string() + ": no <scene> element");
    eng::ObjectTreeBuilder builder(file.string());
    // The cast turns -1 into the largest size_t, so Step gets the highest count it can be given.
    // The steps run in this order, and the first that fails ends the chain.
    if (!builder.Prepare(scene) || !builder.Step(static_cast<std::size_t>(-1)) || !builder.Finish()) {
        return Result::Failure(builder.Error());
    }
    // The order of the tops matters: TextWithSubtreeReplaced uses a top's position here as the
    // index of its element in the file.
    for (auto& root : builder.TakeRoots()) edit->tops.push_back(std::move(root.object));
    return Result::Success(std::move(edit));
}

std::vector<const eng::SceneObject*> SceneEdit::Tops() const {
    std::vector<const eng::SceneObject*> list;
    for (const auto& top : tops) list.push_back(top.get());
    return list;
}

eng::SceneObject* SceneEdit::Find(const std::string& pathOrName) const {
    const std::size_t slash = pathOrName.find('/');
    if (slash != std::string::npos) {
        // "A/B/C" looks for "B/C" below the top A. The first top of that name decides, even when
        // the child is not found in it.
        const std::string topName = pathOrName.substr(0, slash);
        for (const auto& top : tops) {
            if (top->Name() == topName) return top->FindChild(pathOrName.substr(slash + 1));
        }
        return nullptr;
    }
    // A depth-first walk with its own stack. Tops and children are pushed in reverse so that they
    // pop in file order: with tops A (children B, C) and D the visits are A, B, C, D.
    std::vector<eng::SceneObject*> pending;
    for (auto top = tops.rbegin(); top != tops.rend(); ++top) pending.push_back(top->get());
    while (!pending.empty()) {
        eng::SceneObject* object = pending.back();
        pending.pop_back();
        if (object->Name() == pathOrName) return object;
        const auto children = object->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(*child);
    }
    return nullptr;
}

eng::Outcome<std::string> SceneEdit::TextWithSubtreeReplaced(const eng::SceneObject& changed) const {
    using Result = eng::Outcome<std::string>;
    // The place of the object: its index among the tops, then among its
    // siblings at each level; the file's elements are in the same order.
    std::vector<std::size_t> indices;
    const eng::SceneObject* at = &changed;
    // Collected from the object upwards, so the list is read backwards below. The third child of
    // the first child of the second top gives 2, 0, 1 and is followed as 1, 0, 2.
    for (; at->Parent() != nullptr; at = at->Parent()) indices.push_back(at->GetSiblingIndex());
    std::size_t topIndex = tops.size();
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (tops[i].get() == at) topIndex = i;
    }
    if (topIndex == tops.size()) return Result::Failure("the object '" + changed.Name() + "' is not of this file");
    indices.push_back(topIndex);

    pugi::xml_document document;
    // Parsed again from the text as read, because the document made in Open is not kept and the
    // offset has to refer to `original`.
    if (!document.load_buffer(original.data(), original.size())) return Result::Failure("the file no longer reads");
    pugi::xml_node node = document.child("scene");
    for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
        const auto elements = ObjectElements(node);
        if (*index >= elements.size()) {
            return Result::Failure("the object '" + changed.GetFullPath() + "' has no element in the file");
        }
        node = elements[*index];
    }
    // pugixml gives the offset of an element's name, which lies after its '<', so the search goes
    // back from there to the bracket.
    const std::size_t nameOffset = static_cast<std::size_t>(node.offset_debug());
    const std::size_t start = original.rfind('<', nameOffset);
    const std::size_t end = start == std::string::npos ? start : ElementEnd(original, start);
    if (end == std::string::npos) return Result::Failure("the element of '" + changed.GetFullPath() + "' is cut");

    const std::size_t lineStart = original.rfind('\n', start) == std::string::npos ? 0 : original.rfind('\n', start) + 1;
    // Only spaces may stand before the element: everything from the start of its line is replaced,
    // and the indentation gives the depth. A tab or another element in front is refused.
    if (original.find_first_not_of(' ', lineStart) != start) {
        return Result::Failure("the element of '" + changed.GetFullPath() + "' does not start its line");
    }
    // Moves past the line break, so the break is cut together with the element. On a last line
    // without one, the end of the text is used.
    std::size_t lineEnd = original.find('\n', end);
    lineEnd = lineEnd == std::string::npos ? original.size() : lineEnd + 1;
    // Two spaces make one level, so an indentation of 4 gives depth 2.
    const std::size_t depth = (start - lineStart) / 2;

    auto written = eng::SceneWriter::WriteObject(changed, depth, Tops());
    if (!written) return Result::Failure(written.error);
    std::string text = original.substr(0, lineStart) + *written.value + original.substr(lineEnd);
    // Whatever followed the element on its line stays, on the next line.
    const std::string rest = original.substr(end, lineEnd - end);
    // A trailing comment, for example, makes the cut end right behind the element instead of
    // behind the line. Blanks and a carriage return do not count as content.
    if (rest.find_first_not_of(" \t\r\n") != std::string::npos) {
        text = original.substr(0, lineStart) + *written.value + original.substr(end);
    }
    return Result::Success(std::move(text));
}

// The new text goes to a file beside the scene first, so a failed write leaves the scene file as
// it was. `original` is not updated, so each call starts from the text read by Open.
eng::Status SceneEdit::SaveSubtree(const eng::SceneObject& changed) const {
    auto text = TextWithSubtreeReplaced(changed);
    if (!text) return eng::Status::Failure(text.error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << *text.value;
        if (!out) return eng::Status::Failure("cannot write " + temporary.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) return eng::Status::Failure("cannot replace " + file.string() + ": " + error.message());
    return eng::Status::Success();
}

// Tries a and then each of its ancestors against b and the ancestors of b. Going upwards from a
// makes the first match the lowest one: for X/Y/Z and X/Y it is Y.
const eng::SceneObject* CommonAncestor(const eng::SceneObject& a, const eng::SceneObject& b) {
    for (const eng::SceneObject* up = &a; up != nullptr; up = up->Parent()) {
        for (const eng::SceneObject* other = &b; other != nullptr; other = other->Parent()) {
            if (other == up) return up;
        }
    }
    return nullptr;
}

}  // namespace scenetool
