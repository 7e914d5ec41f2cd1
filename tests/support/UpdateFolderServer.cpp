/*
 * Builds an update folder in memory and serves it as routes of a loopback HTTP server. The
 * constructor routes the admin path to a handler that counts and answers server-list requests.
 * publish() zips the given packages, routes each zip, and collects the version text that lists
 * them, which it routes last. The admin handler captures this object, so the object must outlive
 * the requests served on that path.
 */
#include "support/UpdateFolderServer.h"

#include "engine/codec/Md5.h"
#include "support/ZipBuilder.h"

namespace testsupport {

UpdateFolderServer::UpdateFolderServer(LoopbackHttpServer& server, std::string folderPath,
                                       std::string adminPath)
    : _server(server), _folderPath(std::move(folderPath)) {
    _server.route(adminPath,
                  [this](const LoopbackHttpServer::Request& request)
                      -> std::optional<LoopbackHttpServer::Reply> {
                      // The service is looked for anywhere in the target, so other parameters do
                      // not matter; a request without it is not counted.
                      if (request.target.find("service=Server.GetServerList") == std::string::npos)
                          return LoopbackHttpServer::Reply{404};
                      ++_serverListRequests;
                      // Read when the request comes, so a setServerList() after construction still
                      // takes effect.
                      return LoopbackHttpServer::Reply{200, _serverList};
                  });
}

std::string UpdateFolderServer::packageUrl(const std::string& name) const {
    return _server.url(_folderPath + name + ".zip");
}

void UpdateFolderServer::publish(int mainVersion, int subVersion,
                                 const std::vector<Package>& packages,
                                 const std::vector<SubPackage>& subPackages) {
    const std::string main = std::to_string(mainVersion);
    std::string text = "return {\n    mainVersion = " + main +
                       ",\n    subVersion = " + std::to_string(subVersion) +
                       ",\n    packageMap = {\n";
    for (const Package& p : packages) {
        const std::string name = "package-" + std::to_string(p.from) + "-" + std::to_string(p.to);
        ZipBuilder zip;
        // The count file counts itself: two given files make 3.
        const int count = static_cast<int>(p.files.size()) + 1;
        for (const auto& [path, data] : p.files) zip.file(path, data);
        zip.file(main + "-" + name + ".txt", std::to_string(count));
        const std::string bytes = zip.bytes();
        _server.route(_folderPath + name + ".zip", LoopbackHttpServer::Reply{200, bytes});
        // One extra byte gives a well-formed digest that does not match, while the listed filesize
        // stays true.
        const std::string md5 =
            p.wrongMd5 ? engine::codec::md5Hex(bytes + "x") : engine::codec::md5Hex(bytes);
        // A negative declaredFileNum means the true count; 0 is listed as 0.
        text += "        [\"" + main + "-" + name + "\"] = { url = \"" + packageUrl(name) +
                "\", filesize = " + std::to_string(bytes.size()) + ", fileNum = " +
                std::to_string(p.declaredFileNum >= 0 ? p.declaredFileNum : count) + ", md5 = \"" +
                md5 + "\" },\n";
    }
    text += "    },\n    moduleMap = {\n";
    for (const SubPackage& s : subPackages) {
        ZipBuilder zip;
        for (const auto& [path, data] : s.files) zip.file(path, data);
        const std::string bytes = zip.bytes();
        const std::string name = "sub-" + s.key + "-" + std::to_string(s.version);
        _server.route(_folderPath + name + ".zip", LoopbackHttpServer::Reply{200, bytes});
        text += "        [\"" + s.key + "\"] = { version = " + std::to_string(s.version) +
                ", url = \"" + packageUrl(name) + "\", md5 = \"" +
                engine::codec::md5Hex(s.wrongMd5 ? bytes + "x" : bytes) + "\" },\n";
    }
    text += "    },\n}\n";
    _versionText = text;
    // A later setVersionReply() leaves versionText() at what was published here.
    setVersionReply(LoopbackHttpServer::Reply{200, _versionText});
}

void UpdateFolderServer::setVersionReply(LoopbackHttpServer::Reply reply) {
    _server.route(_folderPath + "version.json", std::move(reply));
}

}  // namespace testsupport
