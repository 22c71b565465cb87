#pragma once
// The phone's media scanner, which lists a new picture in the photo gallery. The desktop
// has nothing to scan; the request is only noted.
#include <string>
#include <vector>

namespace tw {

class Application;

struct MediaScanner {
    std::vector<std::string> scanned;
    static void ScanFile(Application& app, const std::string& path);
};

}  // namespace tw
