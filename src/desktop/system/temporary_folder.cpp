/*
 * mkdtemp fills in the six X's within path_ itself, so path_ then names the real folder.
 */
#include "desktop/system/temporary_folder.h"

#include <filesystem>

namespace tesk {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tesk-XXXXXX")
{
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder()
{
    // Takes the error of a failed removal, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace tesk
