/*
 * Writes a text to a sibling file first and then renames it into place, removing the sibling on
 * failure.
 */
#include "app/TextFile.h"

#include <fstream>
#include <system_error>

bool writeTextAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::filesystem::path temp = file;
    temp += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o << text;
        // Flushing brings buffered write errors out before the test.
        o.flush();
        if (!o) {
            error = "cannot write " + temp.string();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
