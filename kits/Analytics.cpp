/*
 * Each analytics function hands its own name and its arguments, turned into text, to one shared
 * Recorder, and does nothing else. The arguments go through record(), which picks a text()
 * overload for each and keeps their order. Anything that reads the calls therefore depends on the
 * exact names and order written here.
 */
#include "kits/Analytics.h"

#include <sstream>

namespace kits {
namespace {

// Takes whatever can be streamed, so the number 12 becomes "12".
template <class Value>
std::string text(const Value& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// Chosen over the template for maps, as a plain function wins an equal match. Overloads belong
// above record(), or it may not find them.
std::string text(const TextMap& map) {
    return Recorder::describe(map);
}

// Makes one text per argument, from left to right. Without arguments the list is empty.
template <class... Arguments>
void record(const char* name, const Arguments&... arguments) {
    analyticsCalls().record(name, {text(arguments)...});
}

}  // namespace

// Made on first use, so it can be called even while other static objects are being set up. Every
// caller gets the same object.
Recorder& analyticsCalls() {
    static Recorder calls;
    return calls;
}

// The pointer is dropped, and the call is recorded without arguments.
void setAnalyticsJavaVM(void*) {
    record("setJavaVM");
}

void DCAccount::login(const std::string& accountId, const std::string& channel) {
    record("DCAccount::login", accountId, channel);
}

void DCAccount::logout() {
    record("DCAccount::logout");
}

void DCAccount::setAccountType(int type) {
    record("DCAccount::setAccountType", type);
}

void DCAccount::setGameServer(const std::string& server) {
    record("DCAccount::setGameServer", server);
}

void DCAccount::setLevel(int level) {
    record("DCAccount::setLevel", level);
}

void DCAccount::addTag(const std::string& tag, const std::string& value) {
    record("DCAccount::addTag", tag, value);
}

// The balance comes first here but last in gain() and lost(). Everything ends up as text, so a
// mixed-up order would not show as an error.
void DCCoin::setCoinNum(int64_t balance, const std::string& type) {
    record("DCCoin::setCoinNum", balance, type);
}

void DCCoin::gain(const std::string& reason, const std::string& type, int64_t amount, int64_t balance) {
    record("DCCoin::gain", reason, type, amount, balance);
}

void DCCoin::lost(const std::string& reason, const std::string& type, int64_t amount, int64_t balance) {
    record("DCCoin::lost", reason, type, amount, balance);
}

void DCItem::get(const std::string& id, const std::string& type, int count, const std::string& reason) {
    record("DCItem::get", id, type, count, reason);
}

void DCItem::consume(const std::string& id, const std::string& type, int count, const std::string& reason) {
    record("DCItem::consume", id, type, count, reason);
}

// The class is part of the name because DCTask has a begin() and a complete() too.
void DCLevels::begin(const std::string& id) {
    record("DCLevels::begin", id);
}

void DCLevels::complete(const std::string& id) {
    record("DCLevels::complete", id);
}

void DCLevels::fail(const std::string& id, const std::string& reason) {
    record("DCLevels::fail", id, reason);
}

void DCTask::begin(const std::string& name, int type) {
    record("DCTask::begin", name, type);
}

void DCTask::complete(const std::string& name) {
    record("DCTask::complete", name);
}

void DCEvent::onEvent(const std::string& name) {
    record("DCEvent::onEvent", name);
}

// The whole map becomes a single text, so the call has three arguments however many values there
// are.
void DCEvent::onEventBeforeLogin(const std::string& name, const TextMap& values, int64_t duration) {
    record("DCEvent::onEventBeforeLogin", name, values, duration);
}

void DCVirtualCurrency::paymentSuccess(const std::string& order, const std::string& product, double price,
                                       const std::string& currency, const std::string& channel) {
    // The price is streamed with six significant digits: 4.99 stays as it is, while 12345.678
    // becomes "12345.7".
    record("DCVirtualCurrency::paymentSuccess", order, product, price, currency, channel);
}

}  // namespace kits
