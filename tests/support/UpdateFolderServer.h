#pragma once
// The update folder of one package kind and the admin centre, served on a
// LoopbackHttpServer. The update folder answers the version file in its text
// form (mainVersion, subVersion, packageMap, moduleMap) and the packages,
// each a zip built with ZipBuilder that holds the given files and its count
// file ("<main>-package-<from>-<to>.txt" with the number of files), listed
// with its url, filesize, fileNum and md5. The admin centre answers the
// service "Server.GetServerList" with the server-list text it is given (any
// other service gets a 404).
#include <map>
#include <string>
#include <vector>

#include "support/LoopbackHttpServer.h"

namespace testsupport {

class UpdateFolderServer {
public:
    struct Package {
        int from = 0;
        int to = 0;
        // Path in the zip -> content.
        std::map<std::string, std::string> files;
        // Listed with a digest that is not the package's.
        bool wrongMd5 = false;
        // Listed with this fileNum instead of the true count.
        int declaredFileNum = -1;
    };
    struct SubPackage {
        std::string key;  // moduleMap key
        int version = 0;
        std::map<std::string, std::string> files;
        // Listed with a digest that is not the package's.
        bool wrongMd5 = false;
    };

    // `folderPath`: the package kind's update folder ("/qmar/version/platform/testModule/").
    UpdateFolderServer(LoopbackHttpServer& server, std::string folderPath,
                       std::string adminPath = "/qmar/");

    // The version file names this main version and newest patch; nothing is
    // served until the first publish.
    void publish(int mainVersion, int subVersion, const std::vector<Package>& packages,
                 const std::vector<SubPackage>& subPackages = {});
    // The text publish serves.
    const std::string& versionText() const { return _versionText; }
    void setVersionReply(LoopbackHttpServer::Reply reply);
    void setServerList(std::string text) { _serverList = std::move(text); }
    // Server-list requests the admin centre answered.
    int serverListRequests() const { return _serverListRequests; }
    std::string packageUrl(const std::string& name) const;

private:
    LoopbackHttpServer& _server;
    std::string _folderPath;
    std::string _versionText;
    std::string _serverList;
    int _serverListRequests = 0;
};

}  // namespace testsupport
