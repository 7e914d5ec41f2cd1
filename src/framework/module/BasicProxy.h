#pragma once
// The base of every proxy: the client's copy of one game domain, alive for
// the whole run, and the only object that talks to the server for it.
//
// Replies reach a proxy by command id through a table each proxy fills in its
// constructor with GC_NET_HANDLER(<command>), which registers the member
// onTriggerNet<command>Resp, so a table entry cannot name another command
// than its handler does:
//
//   RoleProxy::RoleProxy() : BasicProxy("RoleProxy") {
//       proxyName = "Role";
//       GC_NET_HANDLER(20002);   // -> onTriggerNet20002Resp(const engine::Value&)
//   }
//
// A reply without a handler is ignored without a word.
//
// The countdown store holds keyed countdowns of whole seconds. Once a second,
// update() hands the ended ones with a grouping key (normally the command of
// the confirming request) to their callback, one call per group with the list
// of their data, and again every 3 s until the proxy replaces or removes
// them; nothing is handed over while the client is disconnected, and the
// tenth hand-over of an unanswered entry moves the heartbeat mark back so the
// connection watchdog drops the connection.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class Node;
}

namespace framework {

class GameInterface;
class GameStateInterface;
class MsgCenter;
class NetChannelInterface;

#define GC_NET_HANDLER(cmd) \
    registerNetHandler<&std::remove_pointer_t<decltype(this)>::onTriggerNet##cmd##Resp>(cmd)

class BasicProxy : public engine::Ref {
public:
    struct RemainTimeEntry {
        int64_t remainTime = 0;
        std::optional<int64_t> cmd;  // the grouping key; absent for a plain countdown
        engine::Value data;
        engine::Callback callback;  // called with the list of the group's data
        int64_t insertTime = 0;
        std::optional<int64_t> syncTime;
        std::optional<int> syncCount;
        uint64_t id = 0;  // tells a replaced entry from its successor
    };

    const std::string& getProxyName() const { return proxyName; }

    virtual void finalize();
    // Logout: empties the countdown store; overrides clear their domain data too.
    virtual void resetAttr();

    void setMsgCenter(MsgCenter* centre) { _msgCenter = centre; }
    void setGame(GameInterface* game) { _game = game; }
    // Null until the game registers the proxy.
    GameInterface* getGame() const { return _game; }

    GameStateInterface* getCurState() const;
    NetChannelInterface* getNetChannel() const;

    void showSysMessage(const std::string& content, const engine::Value& colour = engine::Value(),
                        int fontSize = 0);
    void showLoading(const std::string& text = "", const engine::Value& type = engine::Value());
    void hideLoading(const engine::Callback& then = engine::Callback());
    void showMessageBox(const std::string& content, const engine::Callback& ok = {},
                        const engine::Callback& cancel = {}, const std::string& okTitle = "",
                        const std::string& cancelTitle = "");
    engine::Node* getCurGameLayer(const std::string& layerName) const;
    BasicProxy* getProxy(const std::string& key) const;
    // A store by its class: the proxy registered under Store::NAME (a key of
    // GameProxys), as a Store, which is a proxy class or the access interface
    // its proxy implements; null while that proxy is absent or of another
    // class. Modules, views, panels and states offer the same lookup.
    template <class Store>
    Store* proxy() const {
        return dynamic_cast<Store*>(getProxy(std::string(Store::NAME)));
    }
    bool isModuleShow(const std::string& moduleName) const;
    std::string getCurShowModuleName() const;

    // Hooks for the few proxies that listen to one reply directly.
    virtual void registerNetEvents() {}
    virtual void unregisterNetEvents() {}
    void registerNetEvent(const engine::Value& mainEvent, const engine::Value& subEvent,
                          const engine::Callback& listener);
    void unregisterNetEvent(const engine::Value& mainEvent, const engine::Value& subEvent,
                            const engine::Callback& listener);
    void sendRegisterNetEvent(const engine::Value& mainEvent, const engine::Value& subEvent,
                              const engine::Value& data = engine::Value());
    void sendAppEvent(const engine::Value& mainEvent, const engine::Value& subEvent,
                      const engine::Value& data = engine::Value()) {
        sendRegisterNetEvent(mainEvent, subEvent, data);
    }

    // Proxy events all travel under "PROXY_EVENT": a listener added through
    // one proxy hears the name raised by any proxy.
    void addEventListener(std::string_view eventName, const engine::Callback& listener);
    void removeEventListener(std::string_view eventName, const engine::Callback& listener);
    void sendNotification(std::string_view eventName, const engine::Value& data = engine::Value());

    // Asks the current state to open the module of the record.
    void showModule(const engine::Value& moduleEvent);
    void sendServerMessage(int moduleId, int64_t cmdId, const engine::Value& record) {
        syncNetReq(moduleId, cmdId, record);
    }

    // Full role data (command 20000): empties the countdown store; overrides call the base first.
    virtual void initSyncData(const engine::Value& roleData);
    virtual void afterInitSyncData() {}
    virtual void resetCountSyncData() {}
    // A list of the role data longer than a frame's share is taken over the
    // frames that follow: the Game calls syncStep() once a frame while
    // syncPending() answers true, and delivers nothing else meanwhile.
    virtual bool syncPending() const { return false; }
    virtual void syncStep() {}

    // Hands {moduleId, cmdId, obj} to the channel and notes when the command was sent.
    void syncNetReq(int moduleId, int64_t cmdId, const engine::Value& record);
    // The reply dispatch: onTriggerNet<cmdId>Resp when the proxy has one.
    void syncNetRecv(int64_t cmdId, const engine::Value& data);
    bool hasNetHandler(int64_t cmdId) const { return _netHandlers.count(cmdId) > 0; }
    void onTriggerNet20000Resp(const engine::Value& data) { initSyncData(data); }

    // Replaces the key's countdown; 0 seconds removes it instead.
    void pushRemainTime(const std::string& key, int64_t seconds,
                        std::optional<int64_t> cmd = std::nullopt,
                        const engine::Value& data = engine::Value(),
                        const engine::Callback& callback = engine::Callback());
    // Seconds left, never below 0; 0 without an entry.
    int64_t getRemainTime(const std::string& key) const;
    int64_t getCurRemainTimeByObj(const RemainTimeEntry& entry) const;
    const RemainTimeEntry* findRemainTime(const std::string& key) const;
    std::size_t remainTimeCount() const { return _remainTimeMap.size(); }

    // The once-a-second pass over the countdown store.
    virtual void update();

    // Shows the text of a result code as if the server had answered the command with it.
    void errorCodeHandler(int64_t cmdId, int64_t resultCode);
    // Asks the current state to switch the game to the named state.
    void changeState(const std::string& stateName);

    void setLocalData(const std::string& key, const engine::Value& value, bool global = false);
    std::optional<std::string> getLocalData(const std::string& key, bool global = false) const;

protected:
    // `kind` names the concrete class for the live-object count.
    explicit BasicProxy(std::string kind);
    ~BasicProxy() override = default;

    template <auto Handler>
    void registerNetHandler(int64_t cmdId) {
        using Class = typename HandlerClass<decltype(Handler)>::type;
        static_assert(std::is_base_of_v<BasicProxy, Class>, "handlers are members of a proxy");
        _netHandlers[cmdId] = [](BasicProxy& self, const engine::Value& data) {
            (static_cast<Class&>(self).*Handler)(data);
        };
    }

    std::string proxyName;

private:
    template <class M>
    struct HandlerClass;
    template <class C>
    struct HandlerClass<void (C::*)(const engine::Value&)> {
        using type = C;
    };

    using NetHandler = void (*)(BasicProxy&, const engine::Value&);

    int64_t wallNow() const;

    MsgCenter* _msgCenter = nullptr;
    GameInterface* _game = nullptr;
    std::map<std::string, RemainTimeEntry> _remainTimeMap;  // key order: passes repeat exactly
    std::unordered_map<int64_t, double> _netReqTimeMap;     // monotonic seconds of the last request
    std::unordered_map<int64_t, NetHandler> _netHandlers;
    uint64_t _nextEntryId = 1;
};

// What makes each proxy, by its GameProxys key.
using ProxyFactories = std::map<std::string, std::function<engine::RefPtr<BasicProxy>()>>;

}  // namespace framework
