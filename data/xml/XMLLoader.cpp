/*
 * Loads a record in three stages: the bytes are parsed into an XML tree, the document element is
 * checked against the name and namespace expected for the record type, and ReadRecord fills a
 * fresh record. Parse carries out these stages and returns the first failure as a message.
 * LoadDatas wraps it, turning both failures and exceptions into a null result, a log entry and a
 * stored preference. The record is handed out only when all the stages succeed.
 */
#include "data/xml/XMLLoader.h"

#include <exception>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "core/log/JLog.h"
#include "data/model/Consts.h"
#include "data/xml/RecordReaders.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/Outcome.h"

namespace jyr::utils {

namespace {

using xml::XmlElement;

// The document element each record is read from.
template <class T>
constexpr std::string_view RootName();
// The primary template has no body, so each record type that LoadDatas is instantiated for needs
// its own specialisation here.
template <>
constexpr std::string_view RootName<model::Cards>() { return "Cards"; }
template <>
constexpr std::string_view RootName<model::Map>() { return "Map"; }
template <>
constexpr std::string_view RootName<model::Miscellaneous>() { return "Miscellaneous"; }
template <>
constexpr std::string_view RootName<model::UIMenu>() { return "UIMenu"; }
template <>
constexpr std::string_view RootName<model::Missions>() { return "Missions"; }
template <>
constexpr std::string_view RootName<model::Mission>() { return "Mission"; }
template <>
constexpr std::string_view RootName<model::LocalizableContentContainer>() { return "LocalizableContentContainer"; }

// A failed save is only a warning: the caller goes on to report the load problem itself.
void MarkConnectionLost() {
    eng::PlayerPrefs::SetString(std::string(XMLLoader::WAS_CONNECTION_LOST), "1");
    if (!eng::PlayerPrefs::Save()) JLog::Warning("LoadDatas - the preference wasConnectionLost could not be saved");
}

// The tree lives only as long as this call, and the names in `root` are views into it, so they
// must not be kept beyond the return.
template <class T>
eng::Outcome<std::shared_ptr<T>> Parse(std::span<const std::uint8_t> bytes) {
    using Result = eng::Outcome<std::shared_ptr<T>>;
    pugi::xml_document document;
    // The options matter to the readers: HasEmbeddedText relies on the first run of text being
    // stored on the element.
    pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), xml::PARSE_OPTIONS);
    if (!parsed) {
        return Result::Failure(std::string("the file is not well-formed XML: ") + parsed.description() + " at byte " +
                               std::to_string(parsed.offset));
    }
    pugi::xml_node rootNode = document.document_element();
    if (!rootNode) return Result::Failure("the file has no document element");
    // Holds the declarations of the document element, and child scopes link back to it, so it has
    // to stay alive until ReadRecord returns.
    xml::NsScope storage;
    XmlElement root;
    if (eng::Status resolved = xml::ResolveElement(rootNode, nullptr, storage, root); !resolved) {
        return Result::Failure(std::move(resolved.error));
    }
    // Both parts must match exactly. A Missions file loaded as a Mission stops here, as does one
    // with the right name in another namespace, rather than yielding a record full of defaults.
    if (root.localName != RootName<T>() || root.ns != model::Consts::XML_NAMESPACE) {
        return Result::Failure("the document element is \"" + std::string(root.localName) + "\" in namespace '" +
                               std::string(root.ns) + "', expected \"" + std::string(RootName<T>()) +
                               "\" in namespace '" + std::string(model::Consts::XML_NAMESPACE) + "'");
    }
    auto record = std::make_shared<T>();
    // On failure the half-filled record is dropped with its last owner and only the message
    // travels on.
    if (eng::Status read = xml::ReadRecord(root, *record); !read) return Result::Failure(std::move(read.error));
    return Result::Success(std::move(record));
}

}  // namespace

template <class T>
std::shared_ptr<T> XMLLoader::LoadDatas(std::span<const std::uint8_t> bytes) {
    // Having no bytes is handled apart: it is logged, but the preference is left as it was.
    if (bytes.empty()) {
        JLog::Error("Data is empty or null");
        return nullptr;
    }
    std::string failure;
    try {
        eng::Outcome<std::shared_ptr<T>> parsed = Parse<T>(bytes);
        // Success leaves here, so the code below the try block runs for failures only.
        if (parsed) return std::move(*parsed.value);
        failure = std::move(parsed.error);
    } catch (const std::exception& error) {
        // NOTE: the readers report every failure of the file as a result; what
        // is caught here is only what the libraries may throw (out of memory).
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    // The preference is set for a bad document and for a caught exception alike.
    MarkConnectionLost();
    JLog::Error("Problem with scenario loading " + failure);
    return nullptr;
}

// The template body is in this source file, so other files can link only to the types instantiated
// here. A new record type needs a line here, a RootName and a ReadRecord overload.
template std::shared_ptr<model::Cards> XMLLoader::LoadDatas<model::Cards>(std::span<const std::uint8_t>);
template std::shared_ptr<model::Map> XMLLoader::LoadDatas<model::Map>(std::span<const std::uint8_t>);
template std::shared_ptr<model::Miscellaneous> XMLLoader::LoadDatas<model::Miscellaneous>(
    std::span<const std::uint8_t>);
template std::shared_ptr<model::UIMenu> XMLLoader::LoadDatas<model::UIMenu>(std::span<const std::uint8_t>);
template std::shared_ptr<model::Missions> XMLLoader::LoadDatas<model::Missions>(std::span<const std::uint8_t>);
template std::shared_ptr<model::Mission> XMLLoader::LoadDatas<model::Mission>(std::span<const std::uint8_t>);
template std::shared_ptr<model::LocalizableContentContainer>
XMLLoader::LoadDatas<model::LocalizableContentContainer>(std::span<const std::uint8_t>);

}  // namespace jyr::utils
