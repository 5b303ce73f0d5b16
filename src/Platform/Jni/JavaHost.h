#pragma once

#include <jni.h>

#include "Platform/Host.h"

// The host as static methods of Java classes. An exception counts as a missing method.
class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM* vm) : m_vm(vm) {}

    HostValue Call(const HostCall& call) override;

private:
    JavaVM* m_vm;
};
