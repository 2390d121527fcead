#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds resources on the search paths and owns the writable directory (where the save lives).
class FileUtils {
public:
    static FileUtils& shared();
    static void reset();   // tests: no search paths, default writable path

    void addSearchPath(const std::string& directory);   // searched in the order added
    void setSearchPaths(const std::vector<std::string>& directories);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // A folder tried first below each search path ("lang/en": a picture of that language before
    // the shared one); empty: none.
    void setPreferredFolder(const std::string& folder) { m_preferredFolder = folder; }
    const std::string& preferredFolder() const { return m_preferredFolder; }

    // Absolute or found path of a resource; the name itself when nothing matches.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // The whole file in binary mode; nothing (and one log line with the path) when unreadable.
    std::optional<std::vector<uint8_t>> getFileData(const std::string& filename) const;
    // The same for exactly `path`, never looked up on the search paths (files of the writable directory).
    std::optional<std::vector<uint8_t>> getFileDataAt(const std::string& path) const;
    std::optional<std::string> getStringFromFile(const std::string& filename) const;

    // Absolute, always ends with '/'. Created on first use when missing; the current directory until
    // the host sets one. A relative directory is taken from the current directory when it is set.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

    // A file of the writable directory (or the host's settings file) was replaced whole. Where those
    // files only live as long as the process (a browser page's memory), the host's hook hands them to
    // lasting storage; on a disk there is no hook and nothing more to do.
    void setPersistHook(std::function<void()> hook) { m_persistHook = std::move(hook); }
    void persistWritableFiles() const;

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    std::string m_preferredFolder;
    std::function<void()> m_persistHook;
};

}   // namespace engine
