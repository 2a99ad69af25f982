#pragma once

#include <string>

namespace orvane::sqlite {

class Connection;

// A nested unit of work inside a transaction: rolled back to its start unless released.
class Savepoint {
public:
    Savepoint(Connection& connection, std::string name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();
    void rollback();

private:
    Connection& connection_;
    std::string name_;
    bool open_ = true;
};

}  // namespace orvane::sqlite
