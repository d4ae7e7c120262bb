// Display environments: internal interface of the environment manager.
#pragma once
#include <map>
#include <memory>
#include <string>
#include "disp/QmDispVars.h"

// Orders environment names case-insensitively on their part before the last ".__".
struct EnvNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

struct DisplayEnvironment {
    DisplayEnvironment();
    ~DisplayEnvironment();
    QmDispPubVars* pub;
    QmDispPriVars* pri;
    std::map<std::string, void*> vars;   // variable name -> its address in pub
};

class EnvironmentManager {
public:
    static EnvironmentManager& instance();

    DisplayEnvironment* find(const char* name);   // null for null or unknown
    DisplayEnvironment* current() { return current_; }
    DisplayEnvironment* defaultEnv() { return default_.get(); }

    void create(const char* name);
    void remove(const char* name);
    bool rename(const char* oldName, const char* newName);
    void makeCurrent(const char* name);
    void saveCurrent() { saved_ = current_; }
    void doneCurrent();
    void* variable(const char* name);

    ~EnvironmentManager();

private:
    EnvironmentManager();
    void setCurrent(DisplayEnvironment* e);
    std::map<std::string, std::unique_ptr<DisplayEnvironment>, EnvNameLess> map_;
    std::unique_ptr<DisplayEnvironment> default_;
    DisplayEnvironment* current_ = nullptr;
    DisplayEnvironment* saved_ = nullptr;
};
