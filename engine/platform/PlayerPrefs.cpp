/*
 * Keeps string preferences in one process-wide map that is filled from its file on first access
 * and goes back to disk only through Save. The accessors reach the map through Loaded, which reads
 * the file once; Open switches to a chosen file and reads it at once. Reset drops the map, the
 * chosen file and the loaded flag together, so changes not saved before Open or Reset are lost.
 */
#include "engine/platform/PlayerPrefs.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "engine/platform/Paths.h"
#include "engine/runtime/Console.h"

namespace eng {

namespace {

struct Store {
    bool loaded = false;
    // Empty means the default file, which ResolvedFile works out anew on each call, so a
    // configuration folder changed after loading still decides where Save writes.
    std::optional<std::filesystem::path> file;
    std::map<std::string, std::string> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Leaves one bare '=' per written entry: key "a=b" with value "c" becomes a\=b=c, which ParseLine
// turns back into the same pair.
std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '=': out += "\\="; break;
            default: out += c;
        }
    }
    return out;
}

// Splits an escaped line at its first unescaped '='; false when it has none.
bool ParseLine(const std::string& line, std::string& key, std::string& value) {
    std::string* target = &key;
    bool separated = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // A backslash takes the next character with it, so an escaped '=' cannot separate; a lone
        // backslash at the end of the line is kept as text.
        if (c == '\\' && i + 1 < line.size()) {
            char next = line[++i];
            *target += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else if (c == '=' && !separated) {
            // Only the first bare '=' separates; a later one is value text, so a=b=c gives key "a"
            // and value "b=c".
            separated = true;
            target = &value;
        } else {
            *target += c;
        }
    }
    return separated;
}

std::filesystem::path ResolvedFile() {
    Store& store = TheStore();
    return store.file ? *store.file : Paths::ConfigurationPath() / "preferences";
}

void Load(Store& store) {
    // Set even when the file turns out to be absent; otherwise the next access would load again
    // and clear values set in memory since.
    store.loaded = true;
    store.values.clear();
    std::ifstream in(ResolvedFile(), std::ios::binary);
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        std::string key, value;
        // Lines without a separator are skipped, and when a key appears twice the later line wins.
        if (ParseLine(line, key, value)) store.values[key] = value;
    }
}

Store& Loaded() {
    Store& store = TheStore();
    if (!store.loaded) Load(store);
    return store;
}

}  // namespace

std::optional<std::string> PlayerPrefs::GetString(const std::string& key) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetString(key).value_or(defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }
void PlayerPrefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }
void PlayerPrefs::DeleteAll() { Loaded().values.clear(); }

bool PlayerPrefs::Save() {
    const Store& store = Loaded();
    const std::filesystem::path file = ResolvedFile();
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);

    std::filesystem::path temporary = file;
    // The process id keeps two processes that save the same store from writing into one temporary
    // file.
    temporary += ".tmp." + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& [key, value] : store.values) out << Escape(key) << '=' << Escape(value) << '\n';
        // Flushing first makes a failed buffered write show in the test below, while the old file
        // is still untouched. A folder that could not be created ends up there too, because the
        // stream never opened.
        out.flush();
        if (!out) {
            Console::Error("PlayerPrefs: cannot write '" + temporary.string() + "'");
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Console::Error("PlayerPrefs: cannot replace '" + file.string() + "': " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    store.file = file;
    Load(store);
}

std::filesystem::path PlayerPrefs::FilePath() { return ResolvedFile(); }

void PlayerPrefs::Reset() { TheStore() = Store{}; }

}  // namespace eng
