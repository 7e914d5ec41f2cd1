#pragma once
// The rule module of module 2: it answers no command, so every role request
// is only forwarded to the server.
#include "server/basic/BasicModule.h"

namespace server {

class RoleModule : public BasicModule {
public:
    using BasicModule::BasicModule;
};

}  // namespace server
