#pragma once

#include <map>
#include <string>

namespace sorrelwick::server {

/// A request as it arrived, with its path and query decoded.
struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> fields;
    std::string body;
    std::map<std::string, std::string> headers;

    /// The query field's value; empty when there is none.
    std::string Field(const std::string& name) const {
        const auto field = fields.find(name);
        return field == fields.end() ? std::string() : field->second;
    }
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

} // namespace sorrelwick::server
