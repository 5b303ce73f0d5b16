#pragma once

// Wants the next connect result. Any result, of either server, uses the registration up.
class NetObserver {
public:
    virtual void OnConnectLoginServer(bool /*success*/) {}
    virtual void OnConnectGameServer(bool /*success*/) {}

protected:
    // Unregisters, so that a screen can close while its connect is under way.
    ~NetObserver();
};
